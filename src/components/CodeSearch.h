// Zemmick.clsCodeSearch (the program's `CodeSearch`): code pick lists by kind.
//
// SearchListing(text, kind) answers True when a row of the kind was found or
// chosen; the kind's record is read only after True, and a False answer
// leaves every record as it was. The rule:
//   1. the trimmed text equals a code of the kind (without regard to case):
//      that row is loaded at once, no window;
//   2. an empty text: the whole list of the kind is offered in the pick list;
//   3. otherwise the rows whose code begins with the text or whose name
//      contains it are offered; none: False without a window.
// Only active rows are offered. Before the connection hand-over every search
// answers False. A kind this build does not know raises data::Error.
#pragma once

#include "components/Component.h"

#include <QString>
#include <QtGlobal>

namespace data {
class Connection;
}

namespace components {

// The kinds of list the program asks for.
enum CodeSearchKind : qint32
{
    DoctorSearch = 1,
    DietSearch = 6, // diets
    CTExamSearch = 14, // CT exams (section CT)
    DosageSearch = 16, // dosages
    HSExamSearch = 17, // heart station exams (section HS)
    LabExamSearch = 18, // laboratory exams
    NuclearExamSearch = 20, // nuclear exams (section NU)
    OtherRevenueSearch = 21, // other revenue of the section OtherSectionID
    PTExamSearch = 23, // physical therapy exams (section PT)
    RTSExamSearch = 25, // pulmonary exams (section PA)
    UltrasoundSearch = 27, // ultrasound exams
    XrayExamSearch = 29, // x-ray exams
};

// Kind 1 (`DoctorRecord`): a doctor of the doctor master.
struct Doctor
{
    QString ResultCode;
    QString Lastname;
    QString FirstName;
};

// Kind 6 (`DietRecord`): a diet with its usual remarks.
struct DietItem
{
    QString ResultCode;
    QString Diet;
    QString Remarks;
};

// Kind 16 (`DosageRecord`): a dosage; Frequency is the number of doses, as text.
struct Dosage
{
    QString ResultCode;
    QString Frequency;
};

// The rates A to H of an exam or a service (0 where the master has none);
// `Rate` reads one by its letter ("A" to "H"), false for any other text.
struct ExamRates
{
    double RateA = 0;
    double RateB = 0;
    double RateC = 0;
    double RateD = 0;
    double RateE = 0;
    double RateF = 0;
    double RateG = 0;
    double RateH = 0;
    bool Rate(const QString& letter, double& rate) const;
};

// Kind 18 (`LabExamRecord`): a laboratory exam.
struct LabExamItem : ExamRates
{
    QString ResultCode;
    QString LabExam;
    QString LabSectionID;
};

// Kind 29 (`XrayExamRecord`): an x-ray exam.
struct XrayExamItem : ExamRates
{
    QString ResultCode;
    QString XrayExam;
};

// Kind 27 (`UltrasoundRecord`): an ultrasound exam.
struct UltrasoundItem : ExamRates
{
    QString ResultCode;
    QString UltraExam;
};

// Kind 21 (`OtherRevenueRecord`): an item of another department's section.
struct OtherRevenueItem : ExamRates
{
    QString ResultCode;
    QString OtherRevenue;
};

// Kinds 14, 17, 20, 23 and 25: an exam of a department's catalogue, which
// is that department's section of the other revenue master.
struct SectionExamItem : ExamRates
{
    QString ResultCode;
    QString Exam;
};

class ICodeSearch : public IComponent
{
public:
    virtual void setMTS_Server(const QString&) = 0;
    virtual QString MTS_Server() const = 0;
    virtual void setSearchMode(bool) = 0;
    virtual bool SearchMode() const = 0;
    virtual void Initialize_Classes() = 0;
    // The hand-over: taken when `connection` is the program's open handle.
    virtual void setConnection(data::Connection& connection) = 0;
    // Shown as the lists' heading.
    virtual void setCompanyName(const QString&) = 0;
    virtual QString CompanyName() const = 0;

    virtual bool SearchListing(const QString& searchText, qint32 kind) = 0;
    virtual const Doctor& DoctorRecord() const = 0;
    virtual const Dosage& DosageRecord() const = 0;
    virtual const DietItem& DietRecord() const = 0;

    // The department tag kind 21 lists the items of ("" all sections); kept
    // until set again.
    virtual void setOtherSectionID(const QString& tag) = 0;
    virtual QString OtherSectionID() const = 0;
    virtual const LabExamItem& LabExamRecord() const = 0;
    virtual const XrayExamItem& XrayExamRecord() const = 0;
    virtual const UltrasoundItem& UltrasoundRecord() const = 0;
    virtual const OtherRevenueItem& OtherRevenueRecord() const = 0;
    virtual const SectionExamItem& CTExamRecord() const = 0;
    virtual const SectionExamItem& HSExamRecord() const = 0;
    virtual const SectionExamItem& NuclearExamRecord() const = 0;
    virtual const SectionExamItem& PTExamRecord() const = 0;
    virtual const SectionExamItem& RTSExamRecord() const = 0;
};

} // namespace components
