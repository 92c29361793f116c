#pragma once

class CScene;
class CSceneDialog;
class CSprite;
class CSpriteArray;

enum
{
    // A dialog's answer buttons count up from this code: '1' yes (or OK),
    // '2' no.
    AnswerDialogCode = 48
};

// Suspends the parent and opens a dialog over it: the panel centred at
// (x, y) with that many answer buttons from the array (2 for yes/no) and
// empty captions. The answer comes back through the parent's
// OnDialogAnswer and OnChildClosed (1 yes, 2 no). Null, with the parent
// resumed, when the dialog cannot be made.
CSceneDialog* OpenAnswerDialog(CScene* parent, CSprite* panel, CSpriteArray* buttons, int answers, int x, int y);
