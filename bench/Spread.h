// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

// The spread of a benchmark's samples: least, median and greatest. A goal is judged on the
// median; the two ends say how far one run can stray on this machine.
struct Spread
{
    double min = 0;
    double median = 0;
    double max = 0;

    static Spread of(std::vector<double> values)
    {
        if (values.empty())
            return {};
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        const double middle = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
        return {values.front(), middle, values.back()};
    }

    // "min 1.02, median 1.08, max 1.31" with the given format for each figure.
    void print(const char *format = "%.2f") const
    {
        std::printf("min ");
        std::printf(format, min);
        std::printf(", median ");
        std::printf(format, median);
        std::printf(", max ");
        std::printf(format, max);
    }
};
