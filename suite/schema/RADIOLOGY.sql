-- RADIOLOGY: imaging results of the x-ray, ultrasound and CT departments (one row per request,
-- with the radiologist's interpretation) and the print buffer of the radiology result report.
-- Text columns use the SUITE collation, datetimes are ISO text.

-- X-ray results.
CREATE TABLE RADIOLOGY.tbXRResult (
    Requestnum TEXT COLLATE SUITE NOT NULL PRIMARY KEY,  -- request number (communication file)
    Interpretation TEXT COLLATE SUITE,                   -- rich text (RTF) or plain text
    IDNum TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    ExamName TEXT COLLATE SUITE,
    TransDate DATETIME,
    ResultDate DATETIME,
    XrayNum TEXT COLLATE SUITE,                          -- film or file number
    TelNum TEXT COLLATE SUITE,
    ControlNum TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE,
    RadCode TEXT COLLATE SUITE,                          -- radiologist (BUILD_FILE..tbCoDoctor)
    Radiologist2 TEXT COLLATE SUITE,
    Radiologist3 TEXT COLLATE SUITE,
    Radiologist4 TEXT COLLATE SUITE
);
CREATE INDEX RADIOLOGY.ix_tbXRResult_IDNum ON tbXRResult(IDNum);
CREATE INDEX RADIOLOGY.ix_tbXRResult_HospNum ON tbXRResult(HospNum);

-- Ultrasound results.
CREATE TABLE RADIOLOGY.tbUlResult (
    Requestnum TEXT COLLATE SUITE NOT NULL PRIMARY KEY,  -- request number (communication file)
    Interpretation TEXT COLLATE SUITE,                   -- rich text (RTF) or plain text
    IDNum TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    ExamName TEXT COLLATE SUITE,
    TransDate DATETIME,
    ResultDate DATETIME,
    XrayNum TEXT COLLATE SUITE,                          -- film or file number
    TelNum TEXT COLLATE SUITE,
    ControlNum TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE,
    RadCode TEXT COLLATE SUITE,                          -- radiologist (BUILD_FILE..tbCoDoctor)
    Radiologist2 TEXT COLLATE SUITE,
    Radiologist3 TEXT COLLATE SUITE,
    Radiologist4 TEXT COLLATE SUITE
);
CREATE INDEX RADIOLOGY.ix_tbUlResult_IDNum ON tbUlResult(IDNum);
CREATE INDEX RADIOLOGY.ix_tbUlResult_HospNum ON tbUlResult(HospNum);

-- CT results.
CREATE TABLE RADIOLOGY.tbCTResult (
    Requestnum TEXT COLLATE SUITE NOT NULL PRIMARY KEY,  -- request number (communication file)
    Interpretation TEXT COLLATE SUITE,                   -- rich text (RTF) or plain text
    IDNum TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    ItemID TEXT COLLATE SUITE,
    ExamName TEXT COLLATE SUITE,
    TransDate DATETIME,
    ResultDate DATETIME,
    XrayNum TEXT COLLATE SUITE,                          -- film or file number
    TelNum TEXT COLLATE SUITE,
    ControlNum TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE,
    RadCode TEXT COLLATE SUITE,                          -- radiologist (BUILD_FILE..tbCoDoctor)
    Radiologist2 TEXT COLLATE SUITE,
    Radiologist3 TEXT COLLATE SUITE,
    Radiologist4 TEXT COLLATE SUITE
);
CREATE INDEX RADIOLOGY.ix_tbCTResult_IDNum ON tbCTResult(IDNum);
CREATE INDEX RADIOLOGY.ix_tbCTResult_HospNum ON tbCTResult(HospNum);

-- Radiology result print buffer, one row per user and admission. The values arrive formatted
-- for printing, so every column is text.
CREATE TABLE RADIOLOGY.tbRadioResult (
    UserID TEXT COLLATE SUITE,
    AdmNum TEXT COLLATE SUITE,
    PatientName TEXT COLLATE SUITE,
    HospNum TEXT COLLATE SUITE,
    Doctor TEXT COLLATE SUITE,
    ExamName TEXT COLLATE SUITE,
    CivilStatus TEXT COLLATE SUITE,
    Age TEXT COLLATE SUITE,
    Sex TEXT COLLATE SUITE,
    XrayNum TEXT COLLATE SUITE,
    RoomID TEXT COLLATE SUITE,
    TransDate TEXT COLLATE SUITE,
    Interpretation TEXT COLLATE SUITE,
    Reader TEXT COLLATE SUITE,
    Address TEXT COLLATE SUITE,
    TelNum TEXT COLLATE SUITE,
    FileNum TEXT COLLATE SUITE,
    ControlNum TEXT COLLATE SUITE,
    Radiologist2 TEXT COLLATE SUITE,
    Remarks TEXT COLLATE SUITE,
    Blank21 TEXT COLLATE SUITE,
    RadCode TEXT COLLATE SUITE,
    Radiologist3 TEXT COLLATE SUITE,
    Radiologist4 TEXT COLLATE SUITE
);
CREATE INDEX RADIOLOGY.ix_tbRadioResult_UserID ON tbRadioResult(UserID, AdmNum);
