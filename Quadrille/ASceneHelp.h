#pragma once

#include "CChildScene.h"

#include <vector>

class CActorButton;
class CActorSprite;

// A game's help scene: a background, push buttons that show pages, a back
// button, and pages that exclude each other. Quadrille's layout is the
// default; another game passes its own.
class ASceneHelp : public CChildScene
{
public:
    struct Button
    {
        int command;
        int x;
        int y;
        int frames; // index of its sprite array in the asset table
    };
    struct Page
    {
        int command; // the key-up that shows it
        int x;
        int y;
        int picture; // index in the asset table
    };
    struct Layout
    {
        std::vector<CSceneAssets::Item> assets;
        int background; // index in the asset table
        std::vector<Button> buttons;
        std::vector<Page> pages;
        // Its key-up leaves.
        int backCommand;
        // Its key-down shows the back button pressed.
        int backShownPressed;
        // Every other key-up but a page's leaves too (the one-page scenes).
        int otherKeysLeave;
    };

    // Quadrille: pages about (97), A (100) and B (98), back on Esc.
    static const Layout& QuadrilleLayout();

    // The layout is kept by reference: a static table of the game.
    ASceneHelp(CScreen* screen, CFix originX, CFix originY, const Layout& layout = QuadrilleLayout());
    ~ASceneHelp() override;

    // Starts the fade-in, reads the layout's assets and builds the scene.
    int LoadAssets() override;
    // Stops the music and frees the assets.
    int FreeAssets() override;
    void OnLeftDown(short px, short py) override;
    void OnRightDown(short px, short py) override;
    int OnKeyDown(int key) override;
    int OnKeyUp(int key) override;

    void BuildHelp();
    // Shows the page of the command and hides the others (not while leaving).
    void ShowPage(int command);
    // A press inside a shown page hides it.
    void HidePageAt(int x, int y);
    // The fade-out back to the game, unless one runs.
    void ReturnFromScene();

    CActorButton* GetButton(int command) const;
    CActorSprite* GetPage(int command) const;

    const Layout& layout;
    CActorSprite* pasBackground;
    std::vector<CActorButton*> buttons; // in the layout's order
    std::vector<CActorSprite*> pages;   // in the layout's order
};
