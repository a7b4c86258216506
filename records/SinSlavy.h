// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The family's hall of fame: each player's games, wins and memory, the computer's levels and
// how often people beat them, drawn from the record table.
#include "dialogs/DialogParts.h"
#include "records/RecordStore.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

class TImage;
class TPanelButton;

/// A small bar chart of a player's forgotten misses, one bar a game, the oldest on the left.
class TForgottenChart : public QWidget
{
    Q_OBJECT
public:
    explicit TForgottenChart(QWidget* parent = nullptr);
    void SetValues(std::vector<int> values);
    const std::vector<int>& Values() const { return values_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> values_;
};

class TSinSlavyF : public TThemedDialog
{
    Q_OBJECT
public:
    /// How many of a player's last games the chart shows.
    static constexpr int kChartGames = 30;

    TSinSlavyF(TRecordStore& store, const QImage& background, QWidget* parent = nullptr);

    QLabel* lblNadpis = nullptr;
    QTableWidget* tblHraci = nullptr;  // one row a player
    QLabel* lblProtiPC = nullptr;      // the selected player against each computer level
    QLabel* lblGraf = nullptr;         // the chart's caption
    TForgottenChart* Graf = nullptr;   // the selected player's forgotten misses
    QTableWidget* tblUrovne = nullptr; // one row a computer level
    TPanelButton* pnlSmazat = nullptr;
    TPanelButton* pnlZpet = nullptr;
    QPushButton* btnSmazat = nullptr;
    QPushButton* btnZpet = nullptr;

    void Dress(int theme);
    /// Reads the records again and fills the tables; the selection stays with its player.
    void Fill();
    /// The player of the selected row; 0 when no row is selected.
    qint64 SelectedPlayer() const;
    /// Asks first, then removes the selected player's records.
    void DeleteSelectedPlayer();

private:
    void ShowSelectedPlayer();
    void SetLabelColors(const QColor& color);

    TRecordStore& store_;
    QImage background_;
    TRecordSummary summary_;
};

/// Shows the hall of fame over the records of `store`, dressed by the theme in vorizi.ini.
int ShowHallOfFame(const QImage& background, TRecordStore& store);
