#pragma once

#include "CChildScene.h"

#include <vector>

class CActorButton;
class CActorSprite;

// A help scene: a background, push buttons that show pages, a back button,
// and pages that exclude each other. Each game passes its own layout.
class CSceneHelp : public CChildScene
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

    enum
    {
        KeyAbout = 97,
        KeyReturn = 120
    };
    // The one-page help most scenes share: rules on the background, About
    // (97) showing the about page and Return (120) at y, both from the
    // buttons entry; every other key-up leaves too.
    static Layout OnePageLayout(CSceneAssets::Item background, int buttonsEntry, CSceneAssets::Item aboutPage,
                                int aboutX, int returnX, int y);

    // The layout is kept by reference: a static table of the game.
    CSceneHelp(CScreen* screen, CFix originX, CFix originY, const Layout& layout);
    ~CSceneHelp() override;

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
