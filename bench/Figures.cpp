// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figures.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double Percentile(std::vector<double> values, double percent)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = size_t(std::ceil(percent / 100.0 * double(values.size())));
    return values[std::clamp(rank, size_t(1), values.size()) - 1];
}

double Maximum(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double MedianMicroseconds(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    return Median(times);
}

void PrintFigure(const QString& name, double value, const QString& unit, const QString& note)
{
    std::printf("  %-52s %12.3f %-3s %s\n", qPrintable(name), value, qPrintable(unit),
                qPrintable(note));
    std::fflush(stdout);
}
