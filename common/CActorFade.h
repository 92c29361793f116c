#pragma once

#include "CActor.h"
#include "CFix3.h"

// The program's one fade actor, drawn by the top scene over every scene.
// So far it has no texture of its own, so it takes the path of a display
// whose fade format is not supported: a fade reports done at once and
// nothing is drawn. The stepped-alpha texture comes with the image classes.
class CActorFade : public CActor
{
public:
    // The single fade actor; made on first use in the given scene, which
    // owns it from then on.
    static CActorFade* Get(CScene* scene, CFix3 position);
    // The single fade actor if one exists.
    static CActorFade* Existing() { return instance; }

    // Becomes the single fade actor.
    CActorFade(CScene* scene, CFix3 position);
    ~CActorFade() override;

    void Reset(int gameNumber, int continuing) override;
    void Tick(int dt) override;
    void RecalcBounds() override;
    void Draw(const CRect* clip) override;

    void InitFade();
    void FadeIn(int active);
    void FadeOut(int random, int rgb);
    int IsSupported() const;

    int fadingIn;
    int fadingOut;
    int fadeInDone;
    int fadeOutDone;

private:
    static CActorFade* instance;
};
