-- Writes one transcription note (pending: empty status) of a medicine order.
-- params: hospnum, idnum, patienttype, itemid, amount, quantity, dosage, unused8, transdate, revenueid, doctorcode, unused12, userid, remarks, description, stationid, stat, isgeneric, assessnum, roomid
INSERT INTO STATION..tbNurseTranscription
    (HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage, TransDate, RevenueID, DoctorCode, UserID,
     Remarks, Description, StationID, Stat, IsGeneric, AssessNum, RoomID, Status)
VALUES (TRIM(:hospnum), TRIM(:idnum), :patienttype, TRIM(:itemid), COALESCE(CAST(NULLIF(TRIM(:amount), '') AS REAL), 0),
        COALESCE(CAST(NULLIF(TRIM(:quantity), '') AS REAL), 0), :dosage, todate(:transdate), :revenueid, :doctorcode,
        :userid, :remarks, :description, :stationid, :stat, :isgeneric, :assessnum, :roomid, '');
