-- LABORATORY: the laboratory request form print rows (one per requested exam, per user) and the
-- laboratory results entered by the laboratory.
-- Text columns use the SUITE collation, datetimes are ISO text.

-- Laboratory request form print rows. Priority is stored as "STAT" or "ROUTINE".
CREATE TABLE LABORATORY.tbLabRequestForm (
    FormType TEXT COLLATE SUITE,        -- "NS"
    ExamID TEXT COLLATE SUITE,
    SpecimenID TEXT COLLATE SUITE,
    UserID TEXT COLLATE SUITE,
    SectionID TEXT COLLATE SUITE,
    RequestedBy TEXT COLLATE SUITE,
    Priority TEXT COLLATE SUITE,
    AccountNum TEXT COLLATE SUITE,
    RequestNum TEXT COLLATE SUITE,
    DoctorCode TEXT COLLATE SUITE,
    RequestDate DATETIME,
    EncodedBy TEXT COLLATE SUITE
);
CREATE INDEX LABORATORY.ix_tbLabRequestForm_UserID ON tbLabRequestForm(UserID);

-- Laboratory results, one row per result of a request. ChargeSlip is the laboratory's charge
-- slip (the "Reference" of the result lists).
CREATE TABLE LABORATORY.tbLabResult (
    IDNum TEXT COLLATE SUITE,
    RequestNum TEXT COLLATE SUITE,
    LabExamID TEXT COLLATE SUITE,
    SectionID TEXT COLLATE SUITE,
    Result TEXT COLLATE SUITE,
    NormalValue TEXT COLLATE SUITE,
    Unit TEXT COLLATE SUITE,
    ResultDate DATETIME,
    ChargeSlip TEXT COLLATE SUITE,
    MedTech TEXT COLLATE SUITE
);
CREATE INDEX LABORATORY.ix_tbLabResult_IDNum ON tbLabResult(IDNum, ResultDate);
CREATE INDEX LABORATORY.ix_tbLabResult_RequestNum ON tbLabResult(RequestNum);
CREATE INDEX LABORATORY.ix_tbLabResult_ChargeSlip ON tbLabResult(ChargeSlip);
