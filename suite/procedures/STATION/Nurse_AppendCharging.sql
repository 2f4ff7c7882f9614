-- Posts one service charge (a line without inventory location) to the
-- patient's bill: the in-patient bill for patient type "I", the out-patient
-- bill for "O". Amount and quantity arrive as texts and are stored as
-- numbers; a station code that is empty is stored as "RR". Arguments 8, 15
-- and 18 are accepted and not needed.
-- params: hospnum, idnum, itemid, amount, quantity, transdate, revenueid, flag, userid, description, patienttype, drcr, roomid, stationid, blank, refnum, arcode, unused, packageid
INSERT INTO BILLING..tbBillDailyBill
    (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID,
     RoomID, StationID, ARCode, PackageID, LocationID)
SELECT TRIM(:refnum), TRIM(:idnum), TRIM(:hospnum), TRIM(:revenueid), TRIM(:itemid), :description,
       CAST(:quantity AS REAL), CAST(:amount AS REAL), :drcr, todate(:transdate), :userid, :roomid,
       CASE WHEN TRIM(COALESCE(:stationid, '')) = '' THEN 'RR' ELSE TRIM(:stationid) END,
       TRIM(COALESCE(:arcode, '')), TRIM(COALESCE(:packageid, '')), ''
WHERE UPPER(TRIM(COALESCE(:patienttype, 'I'))) <> 'O';
INSERT INTO BILLING..tbBillOPDailyOut
    (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID,
     RoomID, StationID, ARCode, PackageID, LocationID)
SELECT TRIM(:refnum), TRIM(:idnum), TRIM(:hospnum), TRIM(:revenueid), TRIM(:itemid), :description,
       CAST(:quantity AS REAL), CAST(:amount AS REAL), :drcr, todate(:transdate), :userid, :roomid,
       CASE WHEN TRIM(COALESCE(:stationid, '')) = '' THEN 'RR' ELSE TRIM(:stationid) END,
       TRIM(COALESCE(:arcode, '')), TRIM(COALESCE(:packageid, '')), ''
WHERE UPPER(TRIM(COALESCE(:patienttype, 'I'))) = 'O';
