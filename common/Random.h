#pragma once

// The program's one random generator, seeded from the time on first use.
// An integer in 0..n-1; Random(0) gives 0.
int Random(unsigned n);
// Tests start the generator from a seed of their own.
void SeedRandom(unsigned seed);

// The value bag: values 0..values-1, each `copies` times, drawn without
// repetition. A draw from an empty or cleared bag gives -1.
void FillRandomBag(unsigned values, int copies);
int DrawFromRandomBag();
void ClearRandomBag();
