/*
 * Collects rectangles to redraw in a doubly linked list whose nodes cycle through a free list, so
 * memory is allocated only when the free list is empty. AddRect stores a rectangle as it is,
 * AddMerged grows it over what it overlaps, and AddSplit cuts away what is already listed. Blocks
 * are released only by FreeAll, which first returns the listed nodes to the free list.
 */
#include "CDirtyRectList.h"

#include <vector>

namespace
{
const int BlockNodes = 16;

bool Overlap(const CRect& a, const CRect& b)
{
    return !CRect::Intersect(a, b).IsEmpty();
}

bool Adjoins(const CRect& a, const CRect& b)
{
    // Only a full shared edge counts, so the union covers no extra area: spans 0..10 and 10..25
    // with equal top and bottom become 0..25.
    if (a.left == b.left && a.right == b.right && (a.bottom == b.top || a.top == b.bottom))
        return true;
    return a.top == b.top && a.bottom == b.bottom && (a.right == b.left || a.left == b.right);
}
} // namespace

CDirtyRectList::CDirtyRectList() : head(nullptr), pFree(nullptr) {}

CDirtyRectList::~CDirtyRectList()
{
    FreeAll();
}

CDirtyRectList& CDirtyRectList::Shared()
{
    static CDirtyRectList list;
    return list;
}

CDirtyRectList::Node* CDirtyRectList::NewNode()
{
    if (!pFree)
    {
        Node* block = new Node[BlockNodes];
        for (int i = 0; i < BlockNodes; ++i)
        {
            // The first node has the address that new[] returned, the one FreeBlocks must pass to
            // delete[].
            block[i].blockStart = i == 0;
            block[i].previous = nullptr;
            block[i].next = i + 1 < BlockNodes ? &block[i + 1] : nullptr;
        }
        pFree = block;
    }
    Node* node = pFree;
    pFree = node->next;
    node->previous = nullptr;
    node->next = head;
    if (head)
        head->previous = node;
    head = node;
    return node;
}

void CDirtyRectList::AddRect(const CRect& rect)
{
    NewNode()->rect = rect;
}

void CDirtyRectList::RemoveNode(Node* node)
{
    if (node->previous)
        node->previous->next = node->next;
    else
        head = node->next;
    if (node->next)
        node->next->previous = node->previous;
    node->previous = nullptr;
    node->next = pFree;
    pFree = node;
}

void CDirtyRectList::Clear()
{
    while (head)
        RemoveNode(head);
}

void CDirtyRectList::FreeAll()
{
    Clear();
    FreeBlocks();
}

void CDirtyRectList::FreeBlocks()
{
    // The block addresses are gathered first, because deleting during the walk would destroy next
    // pointers still to be followed.
    std::vector<Node*> blocks;
    for (Node* n = pFree; n; n = n->next)
        if (n->blockStart)
            blocks.push_back(n);
    for (Node* block : blocks)
        delete[] block;
    pFree = nullptr;
}

int CDirtyRectList::AddMerged(CRect rect)
{
    int overlapped = 0;
    Node* n = head;
    while (n)
    {
        // Taken before RemoveNode, which points n->next into the free list.
        Node* after = n->next;
        if (n->rect.Contains(rect))
            return 1;
        if (rect.Contains(n->rect))
        {
            RemoveNode(n);
            overlapped = 1;
        }
        else if (Overlap(n->rect, rect))
        {
            rect = CRect::Union(rect, n->rect);
            RemoveNode(n);
            overlapped = 1;
            after = head; // the grown rectangle may reach earlier ones
        }
        n = after;
    }
    AddRect(rect);
    return overlapped;
}

void CDirtyRectList::AddSplit(CRect rect)
{
    Node* n = head;
    while (n)
    {
        Node* after = n->next;
        const CRect listed = n->rect;
        if (listed.Contains(rect))
            return;
        if (rect.Contains(listed))
        {
            RemoveNode(n);
        }
        else if (Overlap(listed, rect))
        {
            CRect parts[4];
            const int count = CRect::Subtract(rect, listed, parts);
            // The part inside listed is already covered. Each remaining piece walks the list from
            // the head again, since it may overlap other nodes or adjoin one.
            for (int i = 0; i < count; ++i)
                AddSplit(parts[i]);
            return;
        }
        else if (Adjoins(listed, rect))
        {
            rect = CRect::Union(rect, listed);
            RemoveNode(n);
            // The joined rectangle may now adjoin nodes that were passed earlier, so the walk
            // starts again.
            after = head;
        }
        n = after;
    }
    AddRect(rect);
}
