/*
 * Opens an answer dialog over a scene that is suspended first and resumed here only if allocation
 * fails.
 */
#include "AnswerDialog.h"

#include "CDialogModal.h"
#include "CSceneDialog.h"

#include <new>

CSceneDialog* OpenAnswerDialog(CScene* parent, CSprite* panel, CSpriteArray* buttons, int answers, int x, int y)
{
    parent->Suspend(0);
    // The dialog keeps the captions' text pointer: it outlives this call.
    static char empty[] = "";
    const CLabelText caption = {empty, 8, 0, 0, nullptr, 0, 0xFFFFFFFFu, 0, 0};
    CLabelText texts[CDialogModal::MaxAnswers + 1];
    // Fills every slot, however many answers are asked for.
    for (CLabelText& text : texts)
        text = caption;
    const CLabelStyle style = {CLabelStyle::KindPush, AnswerDialogCode, 1, 0xFF7F0000u, 0, 0};
    CSceneDialog* dialog = new (std::nothrow)
        CSceneDialog(parent->screen, parent, panel, buttons, nullptr, texts, &style, answers, x, y, 0, 0);
    // The nothrow new reports failure as null, so the parent can be resumed instead of staying
    // suspended.
    if (!dialog)
    {
        parent->Resume();
        return nullptr;
    }
    dialog->LoadAssets();
    dialog->Enter();
    return dialog;
}
