/*
 * Runs a modal question on top of a parent scene. The constructor places the view over the panel,
 * LoadAssets builds the button row through BuildDialog, and Enter shows the buttons and draws all
 * scenes. Number and letter keys, or the timeout of a dialog with no buttons, end in the parent's
 * OnDialogAnswer. The parent is used throughout and counts its open dialogs in dialogCount.
 */
#include "CSceneDialog.h"

#include "AppTimer.h"
#include "CActor.h"
#include "CDialogModal.h"
#include "CSprite.h"
#include "EngineDefs.h"

CSceneDialog::CSceneDialog(CScreen* owner, CScene* parentScene, CSprite* panel, CSpriteArray* images,
                           CActor* message, const CLabelText* captions, const CLabelStyle* buttonStyle, int answers,
                           int px, int py, int width, int height)
    : CScene(owner, parentScene->originX, parentScene->originY, RedrawAll, 1, 0, 1), openTime(0),
      parent(parentScene), buttonRow(nullptr), panelImage(panel), buttonImages(images), messageActor(message),
      count(answers), texts(nullptr), style(*buttonStyle), x(px), y(py), hotspotWidth(width),
      hotspotHeight(height), autoAnswerLeft(AutoAnswerTicks)
{
    if (count < 0)
        count = 0;
    if (count > CDialogModal::MaxAnswers)
        count = CDialogModal::MaxAnswers;
    // One more than count, because index 0 is the message: three answers need four texts. Null
    // captions leave them all default.
    texts = new CLabelText[count + 1];
    for (int i = 0; i <= count; ++i)
        texts[i] = captions ? captions[i] : CLabelText{};

    int left, top;
    PanelCorner(&left, &top);
    const CRect panelRect = {left, top, left + (panel ? panel->width : 0), top + (panel ? panel->height : 0)};
    SetViewRect(&panelRect, RedrawKeep, 0);
    InitDialog();
}

CSceneDialog::~CSceneDialog()
{
    delete buttonRow;
    delete[] texts;
    // Balances the increment in InitDialog, which therefore has to run just once per dialog.
    if (parent)
        --parent->dialogCount;
}

void CSceneDialog::InitDialog()
{
    ++parent->dialogCount;
    kind = SceneKindDialog;
    buttonRow = nullptr;
    // Seconds become ticks of 1/256 second, the scale on which AutoAnswerTicks, 2560, is ten
    // seconds.
    openTime = static_cast<int>(AppTimer(TimerAppTime) * 256.0);
}

void CSceneDialog::PanelCorner(int* left, int* top) const
{
    // A given x or y is the panel's centre: x 300 with a 200 wide panel puts the left edge at 200.
    // With -1, a 640 wide view gives (640 - 200) / 2 = 220. A missing panel counts as size 0.
    const int width = panelImage ? panelImage->width : 0;
    const int height = panelImage ? panelImage->height : 0;
    const CRect& pv = parent->view;
    *left = x == -1 ? (pv.right - width - pv.left) / 2 : x - width / 2;
    *top = y == -1 ? (pv.bottom - height - pv.top) / 2 : y - height / 2;
}

int CSceneDialog::LoadAssets()
{
    BuildDialog();
    return 0;
}

int CSceneDialog::FreeAssets()
{
    return 0;
}

void CSceneDialog::BuildDialog()
{
    // While ready is 0, Tick gives no automatic answer; it is set again once the new row exists.
    ready = 0;
    Suspend(0);
    int left, top;
    PanelCorner(&left, &top);
    delete buttonRow;
    buttonRow = new CDialogModal(this, CFix(left), CFix(top), CFix(10), panelImage, buttonImages, texts, &style,
                                 count, hotspotWidth, hotspotHeight);
    ready = 1;
    ResetActors(0, 1);
    Resume();
}

int CSceneDialog::Enter()
{
    if (buttonRow)
        buttonRow->ShowButtons();
    if (messageActor)
        messageActor->Hide();
    DrawAllScenes();
    return 0;
}

int CSceneDialog::OnKeyDown(int)
{
    return hotspotWidth ? 0 : 1;
}

int CSceneDialog::OnKeyUp(int key)
{
    // With a hotspot width set, keys give no answer here.
    if (hotspotWidth)
        return 1;
    int answer;
    switch (key)
    {
    case '0':
    case 'N':
    case 'n':
        answer = 0;
        break;
    case '1':
    case 'Y':
    case 'y':
        answer = 1;
        break;
    case '2':
        answer = 2;
        break;
    case '3':
        answer = 3;
        break;
    default:
        return 1;
    }
    parent->OnDialogAnswer(this, answer);
    return 0;
}

void CSceneDialog::Tick()
{
    CScene::Tick();
    if (!ready || count != 0)
        return;
    autoAnswerLeft -= sceneDt;
    if (autoAnswerLeft <= 0)
    {
        // Rearmed before the parent is told, so a dialog left open answers again after another
        // full wait.
        autoAnswerLeft = AutoAnswerTicks;
        parent->OnDialogAnswer(this, 0);
    }
}
