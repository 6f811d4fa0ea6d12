#pragma once

#include <cstdint>
#include <random>

namespace ovanta {

// The program's one source of random numbers. A seed reproduces every shuffle and every draw on
// any platform: the distributions below are our own, because the standard library's differ
// between implementations while std::mt19937_64 itself does not.
class RandomEngine {
  public:
    RandomEngine() = default;
    explicit RandomEngine(std::uint64_t seed) : m_engine(seed) {}

    void Seed(std::uint64_t seed) { m_engine.seed(seed); }

    // The next raw 64-bit value.
    std::uint64_t Next() { return m_engine(); }
    // In [0, 1), like BASIC's Rnd, with 53 random bits.
    double Rnd();
    // Uniform over lo..hi inclusive, without modulo bias; the bounds may come in either order.
    int Uniform(int lo, int hi);

  private:
    std::mt19937_64 m_engine;
};

}  // namespace ovanta
