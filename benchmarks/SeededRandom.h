#pragma once

#include <QList>
#include <QRandomGenerator>

namespace Tasquel::Bench {

// Random choices that repeat exactly for the same seed, so that every run
// measures the same scripts.
class SeededRandom {
public:
    explicit SeededRandom(quint32 seed) : generator_(seed) {}

    // A number from low to high, both included.
    int between(int low, int high) { return low + int(generator_.bounded(quint32(high - low + 1))); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <class T>
    const T& pick(const QList<T>& items)
    {
        return items.at(between(0, int(items.size()) - 1));
    }

    template <class T>
    void shuffle(QList<T>& items)
    {
        for (qsizetype i = items.size() - 1; i > 0; --i)
            items.swapItemsAt(i, between(0, int(i)));
    }

private:
    QRandomGenerator generator_;
};

} // namespace Tasquel::Bench
