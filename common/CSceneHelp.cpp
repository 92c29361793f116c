/*
 * Runs a help scene from a layout table: a background, buttons, and pages of which at most one is
 * shown by command. LoadAssets reads the table and BuildHelp creates the actors, with the pages
 * hidden. Key-ups then show a page or start the fade-out, and a mouse press hides the page under
 * it. The actor vectors run parallel to the layout's lists, so both must keep the same order.
 */
#include "CSceneHelp.h"

#include "CActorButton.h"
#include "CActorSprite.h"
#include "CScreen.h"
#include "PictureButtons.h"

namespace
{
const int kCaptionRoom = 8;
} // namespace

CSceneHelp::Layout CSceneHelp::OnePageLayout(CSceneAssets::Item background, int buttonsEntry,
                                             CSceneAssets::Item aboutPage, int aboutX, int returnX, int y)
{
    using A = CSceneAssets;
    // Buttons and pages refer to assets by row: 0 is the background, 1 and 2 the sprite arrays for
    // About and Return, 3 the about page. The two arrays are read one after the other from the
    // same entry, so their order matters.
    return {
        {background, A::Array(buttonsEntry), A::Array(buttonsEntry), aboutPage},
        0,
        {{KeyAbout, aboutX, y, 1}, {KeyReturn, returnX, y, 2}},
        {{KeyAbout, 261, 77, 3}},
        KeyReturn,
        0,
        1,
    };
}

// The layout must outlive the scene; passing the result of OnePageLayout directly would leave the
// reference dangling.
CSceneHelp::CSceneHelp(CScreen* owner, CFix ox, CFix oy, const Layout& help)
    : CChildScene(owner, ox, oy, SceneKindHelp), layout(help), pasBackground(nullptr)
{
}

CSceneHelp::~CSceneHelp()
{
    FreeAssets();
}

int CSceneHelp::LoadAssets()
{
    FreeAssets();
    FadeIn();
    LoadTable(layout.assets);
    BuildHelp();
    return 0;
}

int CSceneHelp::FreeAssets()
{
    if (screen)
        screen->StopMusic();
    return CChildScene::FreeAssets();
}

void CSceneHelp::BuildHelp()
{
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32766), assets.Picture(layout.background), 0);
    buttons.clear();
    for (const Button& b : layout.buttons)
        buttons.push_back(
            MakePushButton(this, b.x, b.y, 500, b.command, assets.Frames(b.frames), kCaptionWhite, kCaptionRoom));
    // Clearing drops the pointers only; it deletes no actor.
    pages.clear();
    for (const Page& p : layout.pages)
    {
        CActorSprite* page = new CActorSprite(this, CFix(p.x), CFix(p.y), CFix(100), assets.Picture(p.picture), 0);
        page->Hide();
        pages.push_back(page);
    }
    if (screen)
        screen->StopMusic();
    ready = 0;
    Suspend(0);
    ready = 1;
    ResetActors(0, 1);
    Resume();
}

CActorButton* CSceneHelp::GetButton(int command) const
{
    return ActorFor(layout.buttons, buttons, command);
}

CActorSprite* CSceneHelp::GetPage(int command) const
{
    return ActorFor(layout.pages, pages, command);
}

// A command that belongs to no page hides them all.
void CSceneHelp::ShowPage(int command)
{
    if (IsLeaving())
        return;
    for (size_t i = 0; i < pages.size(); ++i)
    {
        if (layout.pages[i].command == command)
            pages[i]->Show();
        else
            pages[i]->Hide();
    }
}

void CSceneHelp::HidePageAt(int x, int y)
{
    for (CActorSprite* page : pages)
    {
        if (page->IsHidden())
            continue;
        // Right and bottom edges are exclusive: bounds from 261 to 361 take x = 360 but not 361.
        const CRect& b = page->GetBounds();
        if (b.left <= x && x < b.right && b.top <= y && y < b.bottom)
            page->Hide();
    }
}

void CSceneHelp::ReturnFromScene()
{
    // Keeps a repeated key from starting the fade again.
    if (!IsLeaving())
        FadeOut(1, 0);
}

void CSceneHelp::OnLeftDown(short px, short py)
{
    HidePageAt(px, py);
}

void CSceneHelp::OnRightDown(short px, short py)
{
    HidePageAt(px, py);
}

int CSceneHelp::OnKeyDown(int key)
{
    // Only changes the button's look; leaving waits for the key-up.
    if (key == layout.backCommand && layout.backShownPressed)
    {
        if (CActorButton* back = GetButton(key))
            back->SetState(CActorButton::StatePressed);
        return 0;
    }
    return CScene::OnKeyDown(key);
}

int CSceneHelp::OnKeyUp(int key)
{
    // Pages are tested first, so their commands do not leave even with otherKeysLeave set. In the
    // one-page layout 97 shows the page, 120 releases the button and leaves, and 13 just leaves.
    if (GetPage(key))
    {
        ShowPage(key);
        return 1;
    }
    if (key == layout.backCommand)
    {
        if (CActorButton* back = GetButton(key))
            back->SetState(CActorButton::StateUp);
        ReturnFromScene();
        return 1;
    }
    if (layout.otherKeysLeave)
    {
        ReturnFromScene();
        return 1;
    }
    return CScene::OnKeyUp(key);
}
