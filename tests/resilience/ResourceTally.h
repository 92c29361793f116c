#pragma once

#include <d3d9.h>

// Counts the Direct3D resources that are alive: each one made through the
// stand-in device carries a small object in its private data, which the
// resource lets go when it is destroyed. The counts outlive the device.
class ResourceTally
{
public:
    enum Kind
    {
        Texture = 0,
        VertexBuffer,
        IndexBuffer,
        Surface,
        KindCount
    };

    // Marks a resource just made; it counts until it is destroyed.
    static void Track(IDirect3DResource9* resource, Kind kind, D3DPOOL pool);
    static int Live(Kind kind);
    // Live resources of every kind in the default pool.
    static int LiveInDefaultPool();
    // Resources marked since the start of the run.
    static int Made(Kind kind);
};
