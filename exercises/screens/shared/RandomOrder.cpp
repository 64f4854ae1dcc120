/*
 * Fills 0..n-1 with iota and shuffles it with Qt's global generator; a negative n gives an empty
 * vector.
 */
#include "RandomOrder.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

std::vector<int> RandomOrder(int n)
{
    std::vector<int> order(static_cast<size_t>(std::max(n, 0)));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), *QRandomGenerator::global());
    return order;
}
