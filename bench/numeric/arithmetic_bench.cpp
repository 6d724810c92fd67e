// The two forms of the extended arithmetic on the calculators' own steps: one
// operation stored, a one-step chain of two, and the cuboid's surface area
// (four stored steps), over operands from ordinary to huge and subnormal.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cstddef>
#include <vector>

#include "numeric/portable_extended.h"
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#include "numeric/x87_extended.h"
#endif

namespace {

const std::vector<double>& operands() {
    static const std::vector<double> values = {12.5, 3.14, 0.1, 1534.9999999999998, 1e18, 64.01, 1e200, 1e-200,
                                               5e-324, 2.5, -7.75, 0x1.bea4fe68f390bp+0, 1e308, 0.3};
    return values;
}

// Runs step(a, b, c) over rotating operands.
template <class Step>
void run(benchmark::State& state, Step step) {
    const auto& v = operands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(step(v[i % v.size()], v[(i + 3) % v.size()], v[(i + 7) % v.size()]));
        ++i;
    }
}

template <class E>
void oneOperation(benchmark::State& state) {
    run(state, [](double a, double b, double) { return stored(E(a) * b); });
}

template <class E>
void oneStepOfTwo(benchmark::State& state) {
    run(state, [](double r, double pi, double) { return stored(E(r) * pi * 2.0); });
}

template <class E>
void cuboidSurface(benchmark::State& state) {
    run(state, [](double l, double w, double h) {
        const double front = stored(E(l) * w);
        const double side = stored(E(h) * l);
        const double top = stored(E(w) * h);
        return stored(E(stored(E(front) + side + top)) * 2.0);
    });
}

using lanzhou::numeric::PortableExtended;
BENCHMARK(oneOperation<PortableExtended>)->Name("Portable/OneOperation");
BENCHMARK(oneStepOfTwo<PortableExtended>)->Name("Portable/OneStepOfTwo");
BENCHMARK(cuboidSurface<PortableExtended>)->Name("Portable/CuboidSurface");
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
using lanzhou::numeric::X87Extended;
BENCHMARK(oneOperation<X87Extended>)->Name("X87/OneOperation");
BENCHMARK(oneStepOfTwo<X87Extended>)->Name("X87/OneStepOfTwo");
BENCHMARK(cuboidSurface<X87Extended>)->Name("X87/CuboidSurface");
#endif

}  // namespace

BENCHMARK_MAIN();
