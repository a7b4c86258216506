// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ErrorGuard.h"

#include "platform/Shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <exception>

namespace {
std::function<void(const QString&)>& Sink()
{
    static std::function<void(const QString&)> sink;
    return sink;
}
} // namespace

void SetErrorSink(std::function<void(const QString&)> sink)
{
    Sink() = std::move(sink);
}

void ReportError(const QString& text)
{
    if (Sink()) {
        Sink()(text);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), ApplicationTitle(),
                          text);
}

bool Guarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ReportError(QString::fromUtf8(error.what()));
    } catch (...) {
        ReportError(QCoreApplication::translate("Platform", "Neznámá chyba."));
    }
    return false;
}
