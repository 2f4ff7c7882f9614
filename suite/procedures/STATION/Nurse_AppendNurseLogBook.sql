-- Creates one request to a department: takes the next request number
-- (counter "REQUEST" of tbNurseCounter, started above the highest number on
-- file when the counter row is missing), writes the communication-file row
-- with an empty record status (pending) and the log-book row with the same
-- values, and returns the number written as RequestNum.
--
-- The patient type is derived from the number (a last character "B" is an
-- out-patient or emergency visit, "O"; anything else "I"): the examination
-- orders always send "I". Amount and quantity arrive as texts or numbers (an
-- empty text is 0). The portable flag and the reason of procedure are sent by
-- the examination orders only (0 and "" otherwise); an empty AM pick-up is 0.
-- params: hospnum, idnum, patienttype, itemid, amount, quantity, dosage, sectionid, requestdate, revenueid, doctorcode, unused12, requestby, remarks, description, stationid, stat, isgeneric, specimenid, transplantid, dialysisid, ampickup, doctorname, portable?, reason?
INSERT INTO STATION..tbNurseCounter (CounterID, NextValue)
SELECT 'REQUEST', COALESCE((SELECT MAX(CAST(RequestNum AS INTEGER)) FROM STATION..tbNurseCommunicationFile), 0) + 1
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseCounter WHERE CounterID = 'REQUEST');

UPDATE STATION..tbNurseCounter SET NextValue = NextValue + 1 WHERE CounterID = 'REQUEST';

INSERT INTO STATION..tbNurseCommunicationFile (
    RequestNum, HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage, SectionID, RequestDate,
    RevenueID, DoctorCode, DoctorName, RequestBy, Remarks, Description, StationID, Stat, IsGeneric,
    SpecimenID, TransplantID, DialysisID, AMPickUp, Portable, Reason, RecordStatus, ReferenceNum, ChargeSlip)
SELECT CAST(NextValue - 1 AS TEXT), TRIM(:hospnum), TRIM(:idnum),
       CASE WHEN substr(TRIM(:idnum), -1) = 'B' THEN 'O' ELSE 'I' END,
       :itemid, COALESCE(CAST(NULLIF(TRIM(:amount), '') AS REAL), 0),
       COALESCE(CAST(NULLIF(TRIM(:quantity), '') AS REAL), 0), :dosage, :sectionid, todate(:requestdate),
       :revenueid, :doctorcode, :doctorname, :requestby, :remarks, :description, :stationid, :stat, :isgeneric,
       :specimenid, :transplantid, :dialysisid, COALESCE(CAST(NULLIF(TRIM(:ampickup), '') AS INTEGER), 0),
       COALESCE(CAST(NULLIF(TRIM(:portable), '') AS INTEGER), 0), COALESCE(:reason, ''), '', '', ''
FROM STATION..tbNurseCounter WHERE CounterID = 'REQUEST';

INSERT INTO STATION..tbNurseLogBook (
    RequestNum, HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage, SectionID, RequestDate,
    RevenueID, DoctorCode, DoctorName, RequestBy, Remarks, Description, StationID, Stat, IsGeneric,
    SpecimenID, TransplantID, DialysisID, AMPickUp, Portable, Reason, RecordStatus, ReferenceNum, ChargeSlip)
SELECT RequestNum, HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage, SectionID, RequestDate,
       RevenueID, DoctorCode, DoctorName, RequestBy, Remarks, Description, StationID, Stat, IsGeneric,
       SpecimenID, TransplantID, DialysisID, AMPickUp, Portable, Reason, RecordStatus, ReferenceNum, ChargeSlip
FROM STATION..tbNurseCommunicationFile
WHERE RequestNum = (SELECT CAST(NextValue - 1 AS TEXT) FROM STATION..tbNurseCounter WHERE CounterID = 'REQUEST');

SELECT CAST(NextValue - 1 AS TEXT) AS RequestNum FROM STATION..tbNurseCounter WHERE CounterID = 'REQUEST';
