#pragma once

class CScene;

// The pairwise collision pass over the actors a scene drew this frame.
class CCollisionMgr
{
public:
    CCollisionMgr(CScene* scene, int useFirst);
    virtual ~CCollisionMgr() {}

    // Runs after the frame is presented.
    void Run();

    int useFirst;     // walk from the nearest actor
    short drawnCount; // actors the scene drew this frame
    CScene* scene;
};
