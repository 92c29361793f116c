#pragma once

#include "CSceneOptions.h"

// Game 6's options: volumes, initials, the hint radios (117-119), the
// variant radios (99 ring, 100 chain) and, in the ring variant, the ring
// markings (97 shown, 98 hidden). The scene ends with result 1 when the
// variant its radios show is not the one being played (after Cancel too),
// so the screen builds game 6 again in the saved variant.
class ASceneOptionsSnarl : public CSceneOptions
{
public:
    enum
    {
        KeyRingVariant = 99,
        KeyChainVariant = 100,
        KeyRingsShown = 97,
        KeyRingsHidden = 98
    };

    ASceneOptionsSnarl(CScreen* screen, CGame* game, CFix originX, CFix originY);

    // The page of a variant: its background entry, with the ring radios or not.
    static Layout VariantLayout(int backgroundEntry, int withRings);
    static const Layout& SnarlLayout();

    void Tick() override;
    void ApplyAndSave() override;

    // 1 when the variant radio differs from the variant being played.
    int GetEndResult() const;

protected:
    ASceneOptionsSnarl(CScreen* screen, CGame* game, CFix originX, CFix originY, const Layout& layout,
                       int playedRingMode);
    // The game's initials box takes the saved initials.
    virtual void LoadGameInitials();

private:
    int playedRingMode;
};
