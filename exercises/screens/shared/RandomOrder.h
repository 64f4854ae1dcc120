#pragma once

#include <vector>

// A random order of 0..n-1, every order equally likely (cards, tiles and
// questions are dealt so at every opening).
std::vector<int> RandomOrder(int n);
