#include "ASceneHelp.h"

#include "PictureButtons.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CScreen.h"

namespace
{
const int kCaptionRoom = 8;
} // namespace

const ASceneHelp::Layout& ASceneHelp::QuadrilleLayout()
{
    using A = CSceneAssets;
    static const Layout layout = {
        {A::Surface(12), A::Array(2), A::Array(2), A::Array(13), A::Array(13), A::Surface(13), A::Surface(13),
         A::Texture(21)},
        0, // background
        // about, page B, back, page A
        {{97, 88, 512, 1}, {98, 206, 428, 4}, {27, 216, 512, 2}, {100, 94, 428, 3}},
        // the about page, page A, page B
        {{97, 261, 77, 7}, {100, 92, 120, 5}, {98, 92, 120, 6}},
        27, // back on Esc
        1,
        0,
    };
    return layout;
}

ASceneHelp::ASceneHelp(CScreen* owner, CFix ox, CFix oy, const Layout& help)
    : CChildScene(owner, ox, oy, SceneKindHelp), layout(help), pasBackground(nullptr)
{
}

ASceneHelp::~ASceneHelp()
{
    FreeAssets();
}

int ASceneHelp::LoadAssets()
{
    FreeAssets();
    FadeIn();
    LoadTable(layout.assets);
    BuildHelp();
    return 0;
}

int ASceneHelp::FreeAssets()
{
    if (screen)
        screen->StopMusic();
    return CChildScene::FreeAssets();
}

void ASceneHelp::BuildHelp()
{
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32766), assets.Picture(layout.background), 0);
    buttons.clear();
    for (const Button& b : layout.buttons)
        buttons.push_back(
            MakePushButton(this, b.x, b.y, 500, b.command, assets.Frames(b.frames), kCaptionWhite, kCaptionRoom));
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

CActorButton* ASceneHelp::GetButton(int command) const
{
    return ActorFor(layout.buttons, buttons, command);
}

CActorSprite* ASceneHelp::GetPage(int command) const
{
    return ActorFor(layout.pages, pages, command);
}

void ASceneHelp::ShowPage(int command)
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

void ASceneHelp::HidePageAt(int x, int y)
{
    for (CActorSprite* page : pages)
    {
        if (page->IsHidden())
            continue;
        const CRect& b = page->GetBounds();
        if (b.left <= x && x < b.right && b.top <= y && y < b.bottom)
            page->Hide();
    }
}

void ASceneHelp::ReturnFromScene()
{
    if (!IsLeaving())
        FadeOut(1, 0);
}

void ASceneHelp::OnLeftDown(short px, short py)
{
    HidePageAt(px, py);
}

void ASceneHelp::OnRightDown(short px, short py)
{
    HidePageAt(px, py);
}

int ASceneHelp::OnKeyDown(int key)
{
    if (key == layout.backCommand && layout.backShownPressed)
    {
        if (CActorButton* back = GetButton(key))
            back->SetState(CActorButton::StatePressed);
        return 0;
    }
    return CScene::OnKeyDown(key);
}

int ASceneHelp::OnKeyUp(int key)
{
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
