#pragma once

// Which scene owns the pictures and sounds that the scenes of one game class
// read into the class's shared tables. A rebuild makes the new scene before
// the old one goes: the new one may take over what the old one read (its
// actors still draw with it), and only the owner frees the tables.
class CAssetOwner
{
public:
    // Another scene owns tables it has read: the scene takes them over and
    // reads nothing; 1 when it did.
    int TakeOver(const void* scene);
    // The scene will read the tables (and free what they hold first).
    void Claim(const void* scene) { owner = scene; }
    void MarkLoaded() { loaded = 1; }
    // 1 when the scene owned the tables and must free them; nobody owns
    // them then.
    int Release(const void* scene);
    int IsOwner(const void* scene) const { return owner == scene ? 1 : 0; }

private:
    const void* owner = nullptr;
    int loaded = 0;
};
