#pragma once

#include "CFix.h"
#include "CFix3.h"
#include "CFixPoint.h"
#include "CInputEvent.h"
#include "CRect.h"

class CScene;
class CSprite;

// Anything a scene shows or lets the user touch. Subclasses supply the
// bounds (RecalcBounds) and the drawing (Draw). Only the scene deletes an
// actor: code kills it and the scene deletes it at the end of the update.
class CActor
{
public:
    enum CollisionRole
    {
        CollisionFull = 0,    // tested against every actor whose role is not CollisionNone
        CollisionPassive = 1, // tested only against CollisionFull actors
        CollisionNone = 2
    };
    enum CollisionShape
    {
        ShapeCircle = 0,
        ShapeRect = 1,
        ShapePixels = 2
    };
    enum Flip
    {
        FlipNone = 0,
        FlipHorizontal = 1,
        FlipVertical = 16,
        FlipBoth = 17
    };

    // x and y in scene coordinates; the actor adds itself to the scene.
    CActor(CScene* scene, CFix x, CFix y, CFix z, int collisionRole, int collisionShape);
    CActor(const CActor&) = delete;
    CActor& operator=(const CActor&) = delete;

    virtual void Kill();
    virtual void Show();
    virtual void Hide();
    virtual void ToggleVisible();
    // count blinks (0: until stopped), each visibleTicks shown, hiddenTicks hidden.
    virtual void Blink(int count, int visibleTicks, int hiddenTicks);
    virtual void StopBlink();
    virtual CSprite* GetImage();
    virtual int WantsCollision(CActor* other);
    virtual int Collides(CActor* other);
    virtual void AfterTick();
    virtual void OnCollision(CActor* other);
    virtual void SpareHookWith(CActor* other);
    virtual void Reset(int gameNumber, int continuing);
    virtual void GetCentre(CFix* cx, CFix* cy);
    virtual CFixPoint GetCentrePoint();
    virtual CFix GetCentreX();
    virtual CFix GetCentreY();
    virtual void SetUserData(int data);
    virtual void SetUserCode(int code);
    virtual void GetRectCentre(CFix* cx, CFix* cy);
    virtual CFix GetRectCentreX();
    virtual CFix GetRectCentreY();
    virtual void SetCentre(CFix cx, CFix cy);
    virtual void SetCentreX(CFix cx);
    virtual void SetCentreY(CFix cy);
    // dt in ticks of 1/256 second.
    virtual void Tick(int dt);
    virtual int ClampMoveX(CFix* dx);
    virtual int ClampMoveY(CFix* dy);
    virtual void MoveBy(CFix dx, CFix dy, CFix dz);
    virtual void MoveTo(CFix px, CFix py, CFix pz);
    virtual void MoveToXY(CFix px, CFix py);
    virtual void MoveToward(CFix px, CFix py, CFix speed);
    virtual void SetX(CFix px);
    virtual void SetY(CFix py);
    virtual void SetZ(CFix pz);
    virtual void SetVelocity(CFix pvx, CFix pvy, CFix pvz);
    virtual void SetVelocityTriple(CFix3 v);
    virtual void SetVelocityX(CFix v);
    virtual void SetVelocityY(CFix v);
    virtual void SetVelocityZ(CFix v);
    virtual void AddVelocity(CFix dvx, CFix dvy, CFix dvz);
    virtual void AddVelocityTriple(CFix3 dv);
    virtual void AddVelocityX(CFix dv);
    virtual void AddVelocityY(CFix dv);
    virtual void AddVelocityZ(CFix dv);
    virtual void StopMotion();
    virtual void StartMotion();
    virtual int HandleEvent(const CInputEvent* event);
    virtual int WantsEvent(const CInputEvent* event);
    virtual void RecalcBounds() = 0;
    virtual ~CActor();
    virtual void ScrollBy(CFix dx, CFix dy);
    // clip: the part of the back buffer to draw, inside the bounds.
    virtual void Draw(const CRect* clip) = 0;

    // Scene coordinates (stored position plus the scene's origin).
    CFix GetX() const;
    CFix GetY() const;
    CFix GetZ() const { return z; }
    CScene* GetScene() const { return scene; }
    const CRect& GetBounds() const { return bounds; }
    bool IsHidden() const { return hidden != 0; }
    bool IsKilled() const { return killed != 0; }

    void Redraw();
    int IsOutsideScene() const;
    // (width + height) / 4 - 0.25 pixel.
    CFix GetRadius() const;

    // Shape tests of Collides, also usable on their own.
    static int CollideCircleRect(CActor* circle, CActor* rect);
    static int CollideCirclePixels(CActor* circle, CActor* pixels);
    static int CollideRectPixels(CActor* rect, CActor* pixels);
    static int CollidePixels(CActor* a, CActor* b);

    // The scene's list (prev toward the nearest actor).
    CActor* prev;
    CActor* next;
    CScene* scene;
    // Stored position: scene position minus the scene's origin (device pixels).
    CFix x;
    CFix y;
    CFix z;
    CFix vx;
    CFix vy;
    CFix vz;
    CRect bounds;
    int collisionRole;
    int collisionShape;
    int killed;
    int hidden;
    int pinned;
    int ticked;
    int moving;
    int redrawOnDepth;
    int killOutside;
    int drawn;
    int blinking;
    int toTarget;
    int reached;
    int mayLeaveLeft;
    int mayLeaveTop;
    int mayLeaveRight;
    int mayLeaveBottom;
    int blinkToggles;
    int visibleTime;
    int visibleLeft;
    int hiddenTime;
    int hiddenLeft;
    CFix targetX;
    CFix targetY;
    int flip;
    int userCode;
    int userData;

private:
    void HideActor();
    void InvalidateBounds();
    // The image's pixel at device point (px, py) is opaque.
    static bool IsOpaqueAt(CActor* owner, int px, int py);
};
