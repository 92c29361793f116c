#pragma once

// Whether size bytes at data are a standard MIDI file whose every length
// stays inside the data: an "MThd" header naming at least one track and no
// more tracks than follow, then chunks whose lengths fit (fewer than eight
// bytes may trail, as padding); in each "MTrk" chunk, events whose delta
// times, data bytes and meta and system-exclusive lengths end inside the
// track. DirectMusic is given nothing else.
bool IsWellFormedMidi(const unsigned char* data, int size);
