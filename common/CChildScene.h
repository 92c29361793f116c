#pragma once

#include "CSceneAssets.h"
#include "CScene.h"

#include <cstddef>
#include <vector>

// A scene opened above another one (help, options, statistics): pushed on
// top with redraw mode 0, its pictures read from an asset table, and ended
// by itself with result 0 once it is built and its fade-out has finished;
// the screen then deletes it and resumes the scene below.
class CChildScene : public CScene
{
public:
    CChildScene(CScreen* screen, CFix originX, CFix originY, int sceneKind);

    // Frees the table's assets.
    int FreeAssets() override;
    void Tick() override;

    // Reads the table from the screen's first asset file (nothing without one).
    void LoadTable(const std::vector<CSceneAssets::Item>& items);
    // A fade-out runs or has finished: commands that leave or store are over.
    int IsLeaving();

    // The actor made for the table row with the command (rows and actors
    // run in step), or null.
    template <class Row, class Actor>
    static Actor* ActorFor(const std::vector<Row>& rows, const std::vector<Actor*>& actors, int command)
    {
        for (size_t i = 0; i < rows.size() && i < actors.size(); ++i)
            if (rows[i].command == command)
                return actors[i];
        return nullptr;
    }

    CSceneAssets assets;
};
