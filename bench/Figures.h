// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>
#include <vector>

/// Median of a set of measurements.
double Median(std::vector<double> values);
/// The measurement that `percent` of the set do not exceed (nearest rank); 0 for no measurement.
double Percentile(std::vector<double> values, double percent);
/// The largest of a set of measurements; 0 for no measurement.
double Maximum(const std::vector<double>& values);

/// Runs a piece of work `runs` times and returns the median duration in microseconds.
double MedianMicroseconds(int runs, const std::function<void()>& work);

/// Prints one figure: a name, a value and its unit, aligned for reading.
void PrintFigure(const QString& name, double value, const QString& unit,
                 const QString& note = QString());

/// A group of figures that the bench program runs.
struct BenchGroup
{
    const char* name;
    void (*run)();
};
