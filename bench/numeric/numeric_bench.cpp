// TextToNumber against std::from_chars and strtod on the same inputs, and
// NumberToText against snprintf("%.13g") and std::to_chars with precision 13.
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "numeric/numeric_text.h"

namespace {

using lanzhou::numeric::NumberToText;
using lanzhou::numeric::TextToNumber;

// Both lists must hold the same numbers in the same order, so that the three readers are timed on
// equal work.
struct TextSet {
    const char* name;
    std::vector<std::string> texts;  // what TextToNumber reads
    std::vector<std::string> ascii;  // the same numbers for the standard functions
};

std::vector<TextSet> textSets() {
    std::vector<TextSet> sets = {
        {"ShortIntegers", {"12", "7", "100", "5050", "42", "365", "2024", "9"}, {}},
        {"Decimals", {"12.5", "3.14", "78.5", "0.001", "1234.5678", "0.3", "99.99", "2.71828"}, {}},
        {"LongMantissas",
         {"3.14159265358979323846", "2.7182818284590452353602874713527", "0.30000000000000004441",
          "123456789012345678901234567890", "1.4142135623730950488", "0.57721566490153286060"},
         {}},
        {"Exponents",
         {"1e100", "6.02214076e23", "1.5e-300", "4.9e-324", "1.7976931348623157e308", "2.5E-7"},
         {}},
    };
    // The sets so far are plain ASCII, so the standard functions can read the very same texts.
    for (TextSet& set : sets) {
        set.ascii = set.texts;
    }
    sets.push_back({"FullWidth",
                    {"１２．５", "３．１４", "１ｅ３", "１２３４５．６７８", "－０．００１", "\u30007"},
                    {"12.5", "3.14", "1e3", "12345.678", "-0.001", "7"}});
    return sets;
}

// One iteration converts the whole set, so the reported time depends on the set's size. The item
// count makes sets comparable: 1000 iterations over 8 texts count as 8000 items.
void textToNumber(benchmark::State& state, const TextSet& set) {
    for (auto _ : state) {
        for (const std::string& text : set.texts) {
            benchmark::DoNotOptimize(TextToNumber(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.texts.size()));
}

void fromChars(benchmark::State& state, const TextSet& set) {
    for (auto _ : state) {
        for (const std::string& text : set.ascii) {
            // from_chars leaves its target unchanged when it fails, so starting from 0 means
            // DoNotOptimize never reads an uninitialised value.
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.ascii.size()));
}

void strtodC(benchmark::State& state, const TextSet& set) {
    for (auto _ : state) {
        for (const std::string& text : set.ascii) {
            // strtod needs the terminating null that c_str() provides, and it reads the decimal
            // point of the current C locale, which is "C" at program start.
            benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.ascii.size()));
}

struct NumberSet {
    const char* name;
    std::vector<double> values;
};

std::vector<NumberSet> numberSets() {
    std::vector<double> random;
    // The fixed seed gives the same 1024 numbers on every run, so timings from different builds
    // can be compared.
    std::mt19937_64 bits(42);
    while (random.size() < 1024) {
        const double x = std::bit_cast<double>(bits());
        // Patterns whose 11 exponent bits are all ones are infinities or NaN, about one in 2048;
        // they are dropped and drawn again. The rest spread evenly over the exponents, so very
        // large and very small magnitudes dominate.
        if (std::isfinite(x)) {
            random.push_back(x);
        }
    }
    // Reads of a volatile happen at run time, so the compiler cannot fold the quotients and the
    // root below into constants.
    volatile double three = 3, seven = 7, radius = 2.5;
    return {
        {"Short", {12.5, 100, 78.5, -2.5, 0.0001, 1e100, 5050, 0.000015}},
        {"Computed",
         {1 / three, 2 / three, 0.1 + 0.2 + 0 * three, 3.141592653589793 * radius * radius, 1 / seven,
          std::sqrt(2.0 * three), 1234567890123.0 / seven, 9999999999999.5}},
        {"RandomBits", random},
    };
}

void numberToText(benchmark::State& state, const NumberSet& set) {
    for (auto _ : state) {
        for (const double x : set.values) {
            benchmark::DoNotOptimize(NumberToText(x));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.values.size()));
}

// Both standard functions also build the std::string the result must be.
void snprintf13g(benchmark::State& state, const NumberSet& set) {
    for (auto _ : state) {
        for (const double x : set.values) {
            // The longest "%.13g" output for a finite double is 20 characters: a sign, 13 digits,
            // a point and an exponent such as e-308. With the null it still fits, so length is
            // never cut short.
            char text[32];
            const int length = std::snprintf(text, sizeof text, "%.13g", x);
            benchmark::DoNotOptimize(std::string(text, static_cast<std::size_t>(length)));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.values.size()));
}

void toChars13(benchmark::State& state, const NumberSet& set) {
    for (auto _ : state) {
        for (const double x : set.values) {
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 13).ptr;
            // to_chars writes no terminating null; the returned end pointer alone marks where the
            // text stops.
            benchmark::DoNotOptimize(std::string(text, end));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.values.size()));
}

// The initialiser runs during static initialisation, so the benchmarks are registered before main
// starts running them. Each name joins function and set, so a filter on "Exponents" picks that one
// set for all three readers.
const bool registered = [] {
    static const std::vector<TextSet> texts = textSets();
    for (const TextSet& set : texts) {
        const std::string name = set.name;
        benchmark::RegisterBenchmark(("TextToNumber/" + name).c_str(), textToNumber, set);
        benchmark::RegisterBenchmark(("FromChars/" + name).c_str(), fromChars, set);
        benchmark::RegisterBenchmark(("Strtod/" + name).c_str(), strtodC, set);
    }
    static const std::vector<NumberSet> numbers = numberSets();
    for (const NumberSet& set : numbers) {
        const std::string name = set.name;
        benchmark::RegisterBenchmark(("NumberToText/" + name).c_str(), numberToText, set);
        benchmark::RegisterBenchmark(("Snprintf13g/" + name).c_str(), snprintf13g, set);
        benchmark::RegisterBenchmark(("ToChars13/" + name).c_str(), toChars13, set);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
