#pragma once

// The soak binary's own operator new keeps a tally of the blocks it hands
// out, so that a phase's end can tell the program's heap from the process's
// resident memory.
namespace heaptally
{
struct Totals
{
    long long blocks;
    long long bytes;
};
// The blocks operator new handed out and not yet deleted.
Totals Live();
} // namespace heaptally
