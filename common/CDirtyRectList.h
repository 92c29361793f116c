#pragma once

#include "CRect.h"

// The areas to redraw, shared by all scenes. Nodes come from a pool refilled
// 16 at a time.
class CDirtyRectList
{
public:
    struct Node
    {
        CRect rect;
        Node* previous;
        Node* next;
        int blockStart; // first node of an allocated block
    };

    CDirtyRectList();
    CDirtyRectList(const CDirtyRectList&) = delete;
    CDirtyRectList& operator=(const CDirtyRectList&) = delete;
    ~CDirtyRectList();

    // The program's one list.
    static CDirtyRectList& Shared();

    // A node from the free list, linked first.
    Node* NewNode();
    void AddRect(const CRect& rect);
    void RemoveNode(Node* node);
    // Every node back to the free list.
    void Clear();
    // Clear, then free every block.
    void FreeAll();
    // Adds rect joined with whatever it overlaps; 1 if anything overlapped.
    int AddMerged(CRect rect);
    // Adds rect keeping the listed rectangles disjoint.
    void AddSplit(CRect rect);

    Node* First() const { return head; }

private:
    void FreeBlocks();

    Node* head;
    Node* pFree;
};
