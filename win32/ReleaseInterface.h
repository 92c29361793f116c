#pragma once

// Releases a COM interface, if any, and clears the pointer.
template <class T> void ReleaseInterface(T*& p)
{
    if (p)
    {
        p->Release();
        p = nullptr;
    }
}
