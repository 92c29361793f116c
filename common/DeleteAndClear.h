#pragma once

// Deletes what the pointer owns and clears it, so a second free or a later
// look at it finds nothing.
template <class T> void DeleteAndClear(T*& p)
{
    delete p;
    p = nullptr;
}
