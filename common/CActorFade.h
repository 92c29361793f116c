#pragma once

#include "CActor.h"
#include "CFix3.h"

#include <d3d9.h>

class MTexture;

// The program's one fade: a 16 x 16 texture of one colour whose alpha is
// stepped, drawn by the top scene over every scene.
class CActorFade : public CActor
{
public:
    enum
    {
        TextureSize = 16,
        MinStep = 2,  // ticks a frame counts at least
        MaxStep = 12  // and at most, so a long frame makes one step only
    };

    // The single fade actor; made on first use in the given scene, which
    // owns it from then on.
    static CActorFade* Get(CScene* scene, CFix3 position);
    // The single fade actor if one exists.
    static CActorFade* Existing() { return instance; }
    // The colour the next fade-in starts from (opaque black at first).
    static unsigned int GetRememberedColour() { return rememberedColour; }
    static void SetRememberedColour(unsigned int argb) { rememberedColour = argb; }
    // The fade texture's format suits the display depth.
    static int IsSupportedFormat(D3DFORMAT format, int bitsPerPixel);

    // Becomes the single fade actor.
    CActorFade(CScene* scene, CFix3 position);
    ~CActorFade() override;

    void Reset(int gameNumber, int continuing) override;
    void Tick(int dt) override;
    void RecalcBounds() override;
    void Draw(const CRect* clip) override;

    void InitFade();
    // random: a random colour that is remembered; else rgb (not remembered).
    void SetColour(int random, int rgb);
    void Update16BitColour();
    void FadeIn(int active);
    void FadeOut(int random, int rgb);
    int IsSupported() const;
    void CreateTexture();

    MTexture* texture;
    int stepLeft;
    int stepTicks;
    int stepCount;
    int steps;
    int fadingIn;
    int fadingOut;
    int fadeInDone;
    int fadeOutDone;
    unsigned int colour;
    unsigned short colour16;

private:
    int DisplayBits() const;
    // Fills the texture with the colour at the alpha of this step.
    void FillStep(int fadingInStep);

    static CActorFade* instance;
    static unsigned int rememberedColour;
};
