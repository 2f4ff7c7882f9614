// The CDF summary of a dialysis patient: the hospital bill, from billing's
// kidney transaction searches, set against the patient's dialysis fund (CDF)
// grants and what of them was used. ComputeCDF keeps the five figures for the
// viewer frmCdfViewing, which shows those of the last computation.
#pragma once

#include <QString>

namespace data {
class Connection;
}

namespace services {

struct CdfFigures
{
    double hospBill = 0;
    double totalCdf = 0;
    double paidCdf = 0; // utilized
    double cdfBalance = 0;
    double netHospBill = 0;
    bool operator==(const CdfFigures&) const = default;
};

// How one bill transaction counts, by its revenue code (and for codes that
// are not listed, its item, debit/credit and billing group).
enum class CdfRowKind
{
    Charge,
    Credit,
    CpSum, // a CDF payment: a credit that also starts the utilized figure
    Ignored
};
CdfRowKind classifyCdfRow(
    const QString& revenueId, const QString& itemId, const QString& drCr, const QString& lgrp);

// The figures of admission or visit `idNum` of hospital number `hospNum`,
// and whether a CDF grant exists with a balance other than 0.
struct CdfResult
{
    CdfFigures figures;
    bool hasBalance = false;
};
CdfResult computeCdf(data::Connection& db, const QString& idNum, const QString& hospNum);

// Computes on the program's connection, keeps the figures for the viewer and
// answers whether the CDF button is to be enabled.
bool ComputeCDF(const QString& idNum, const QString& hospNum);
// The figures of the last computation (zeros before the first).
const CdfFigures& lastCdfFigures();

} // namespace services
