/*
 * Lays out the options page of game 6 and decides how the scene ends. The public constructor hands
 * the ring page and a played mode of 1 to the protected one, which also accepts another variant's
 * page. When the fade-out is done, Tick compares the ring radio with the mode being played and
 * ends the scene with either a plain or a rebuild result.
 */
#include "ASceneOptionsSnarl.h"

#include "AGameSnarl.h"
#include "CActorButton.h"
#include "CScreen.h"

ASceneOptionsSnarl::ASceneOptionsSnarl(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : ASceneOptionsSnarl(owner, gameScene, ox, oy, SnarlLayout(), 1)
{
}

ASceneOptionsSnarl::ASceneOptionsSnarl(CScreen* owner, CGame* gameScene, CFix ox, CFix oy, const Layout& page,
                                       int playedRing)
    : CSceneOptions(owner, gameScene, ox, oy, page), playedRingMode(playedRing)
{
}

CSceneOptions::Layout ASceneOptionsSnarl::VariantLayout(int backgroundEntry, int withRings)
{
    Layout layout = HintsLayout(backgroundEntry, 9, {280, 445}, {410, 445}, {285, 399}, 0);
    // Any UseRingMode but 0 shows the ring variant.
    layout.groups.push_back(
        {&COptions::UseRingMode, {{KeyRingVariant, 277, 226, 1}, {KeyChainVariant, 443, 226, 0}}, 0});
    layout.captions.push_back({298, 230, 406, 253, KeyRingVariant, KeyRingVariant});
    layout.captions.push_back({459, 230, 575, 253, KeyChainVariant, KeyChainVariant});
    if (withRings)
    {
        layout.groups.push_back(
            {&COptions::ShowRings, {{KeyRingsShown, 277, 331, 1}, {KeyRingsHidden, 443, 331, 0}}, 0});
        layout.captions.push_back({298, 335, 363, 358, KeyRingsShown, KeyRingsShown});
        layout.captions.push_back({459, 335, 518, 358, KeyRingsHidden, KeyRingsHidden});
    }
    return layout;
}

const CSceneOptions::Layout& ASceneOptionsSnarl::SnarlLayout()
{
    static const Layout layout = VariantLayout(85, 1);
    return layout;
}

void ASceneOptionsSnarl::ApplyAndSave()
{
    CSceneOptions::ApplyAndSave();
    LoadGameInitials();
}

void ASceneOptionsSnarl::LoadGameInitials()
{
    // The cast gives null for a null game as well as for another game class, and then no initials
    // are reloaded.
    if (AGameSnarl* snarl = dynamic_cast<AGameSnarl*>(game))
        snarl->LoadInitials();
}

int ASceneOptionsSnarl::GetEndResult() const
{
    const CActorButton* ring = GetRadio(KeyRingVariant);
    // A page without the ring radio counts as showing the chain variant, so a played mode of 1
    // then gives the rebuild result.
    const int ringShown = ring && ring->GetState() == CActorButton::StatePressed;
    return ringShown != (playedRingMode != 0) ? SceneResultRebuild : SceneResultDone;
}

void ASceneOptionsSnarl::Tick()
{
    // Not the child scene's end: that one always resumes the game.
    CScene::Tick();
    if (ready && IsFadeOutDone() && screen)
        screen->EndScene(this, GetEndResult(), 1);
}
