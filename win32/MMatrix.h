#pragma once

// A 4 x 4 matrix, row-major as Direct3D's.
class MMatrix
{
public:
    // The entries are left unset.
    MMatrix() {}
    virtual ~MMatrix() {}

    MMatrix& SetIdentity()
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                m[r][c] = r == c ? 1.0f : 0.0f;
        return *this;
    }

    float m[4][4];
};
