#pragma once

#include "CSceneHelp.h"

// The ring variant's help: one page of rules on the background, the about
// page on 97; every other key leaves. The chain variant's help is the same
// scene with its own background and button places.
class ASceneHelpSnarl : public CSceneHelp
{
public:
    ASceneHelpSnarl(CScreen* screen, CFix originX, CFix originY);

    // Background entry, then About (97) and Back (120) at y 500.
    static Layout VariantLayout(int backgroundEntry, int aboutX, int backX);
    static const Layout& SnarlLayout();
};
