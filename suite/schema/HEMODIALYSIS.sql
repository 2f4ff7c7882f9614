-- HEMODIALYSIS: the dialysis unit. Dialyzers and the stations' hemodialysis notifications.
-- Text columns use the SUITE collation, datetimes are ISO text.

-- Dialyzers.
CREATE TABLE HEMODIALYSIS.tbHemoDialyzer (
    DialyzerID TEXT COLLATE SUITE NOT NULL PRIMARY KEY,
    Description TEXT COLLATE SUITE
);

-- Hemodialysis notifications. recordstatus: '' pending, "R" revoked, "X" taken by the unit.
-- AccessType "0" AVF, "1" AVS, "2" FC, "3" GRAFT, "4" JC, "5" SC,
-- Dialysate "0" Na, "1" K, "2" Glucose, "3" Ca, "4" KCL, TransactionType "0" cash, "1" charge.
CREATE TABLE HEMODIALYSIS.tbHemo_Communication (
    RequestID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum TEXT COLLATE SUITE,
    idnum TEXT COLLATE SUITE,
    Transdate DATETIME,
    StationID TEXT COLLATE SUITE,
    RoomID TEXT COLLATE SUITE,
    PatientClass TEXT COLLATE SUITE,
    ScheduleDate DATETIME,
    Duration TEXT COLLATE SUITE,
    AccessType TEXT COLLATE SUITE,
    DialyzerID TEXT COLLATE SUITE,
    ConsultantID TEXT COLLATE SUITE,
    ResidentID TEXT COLLATE SUITE,
    Diagnosis TEXT COLLATE SUITE,
    Dialysate TEXT COLLATE SUITE,
    Heparin TEXT COLLATE SUITE,
    Others TEXT COLLATE SUITE,
    ProtamineSulfate TEXT COLLATE SUITE,
    TransactionType TEXT COLLATE SUITE,
    PatientType TEXT COLLATE SUITE,
    recordstatus TEXT COLLATE SUITE DEFAULT '',
    RevokeDate DATETIME
);
CREATE INDEX HEMODIALYSIS.ix_tbHemo_Communication_idnum ON tbHemo_Communication(idnum, recordstatus);
CREATE INDEX HEMODIALYSIS.ix_tbHemo_Communication_StationID ON tbHemo_Communication(StationID, Transdate);
CREATE INDEX HEMODIALYSIS.ix_tbHemo_Communication_Status ON tbHemo_Communication(StationID, recordstatus);
