-- Cancels a posted service charge: a credit row ("C") of the listed quantity
-- and amount in the bill of the patient type, stamped with the server's time;
-- the date sent is kept as the source date. The station is that of the
-- original charge; the remarks carry the supervisor and the reason.
-- params: hospnum, idnum, itemid, amount, quantity, transdate, revenueid, userid, patienttype, drcr, roomid, refnum, arcode, supervisorid, reason
INSERT INTO BILLING..tbBillDailyBill
    (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, SourceDate,
     UserID, RoomID, StationID, ARCode, PackageID, LocationID, SupervisorID, Remarks)
SELECT TRIM(:refnum), TRIM(:idnum), TRIM(:hospnum), TRIM(:revenueid), TRIM(:itemid),
       (SELECT b.Description FROM BILLING..tbBillDailyBill b WHERE b.Refnum = TRIM(:refnum)
          AND b.IDNum = TRIM(:idnum) AND b.ItemID = TRIM(:itemid) AND b.DrCr = 'D' LIMIT 1),
       CAST(:quantity AS REAL), CAST(:amount AS REAL), :drcr, GETDATE(), todate(:transdate), :userid, :roomid,
       COALESCE((SELECT b.StationID FROM BILLING..tbBillDailyBill b WHERE b.Refnum = TRIM(:refnum)
          AND b.IDNum = TRIM(:idnum) AND b.ItemID = TRIM(:itemid) AND b.DrCr = 'D' LIMIT 1), 'RR'),
       TRIM(COALESCE(:arcode, '')),
       COALESCE((SELECT b.PackageID FROM BILLING..tbBillDailyBill b WHERE b.Refnum = TRIM(:refnum)
          AND b.IDNum = TRIM(:idnum) AND b.ItemID = TRIM(:itemid) AND b.DrCr = 'D' LIMIT 1), ''),
       '', TRIM(COALESCE(:supervisorid, '')), TRIM(COALESCE(:reason, ''))
WHERE UPPER(TRIM(COALESCE(:patienttype, 'I'))) <> 'O';
INSERT INTO BILLING..tbBillOPDailyOut
    (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, SourceDate,
     UserID, RoomID, StationID, ARCode, PackageID, LocationID, SupervisorID, Remarks)
SELECT TRIM(:refnum), TRIM(:idnum), TRIM(:hospnum), TRIM(:revenueid), TRIM(:itemid),
       (SELECT b.Description FROM BILLING..tbBillOPDailyOut b WHERE b.Refnum = TRIM(:refnum)
          AND b.IDNum = TRIM(:idnum) AND b.ItemID = TRIM(:itemid) AND b.DrCr = 'D' LIMIT 1),
       CAST(:quantity AS REAL), CAST(:amount AS REAL), :drcr, GETDATE(), todate(:transdate), :userid, :roomid,
       COALESCE((SELECT b.StationID FROM BILLING..tbBillOPDailyOut b WHERE b.Refnum = TRIM(:refnum)
          AND b.IDNum = TRIM(:idnum) AND b.ItemID = TRIM(:itemid) AND b.DrCr = 'D' LIMIT 1), 'RR'),
       TRIM(COALESCE(:arcode, '')),
       COALESCE((SELECT b.PackageID FROM BILLING..tbBillOPDailyOut b WHERE b.Refnum = TRIM(:refnum)
          AND b.IDNum = TRIM(:idnum) AND b.ItemID = TRIM(:itemid) AND b.DrCr = 'D' LIMIT 1), ''),
       '', TRIM(COALESCE(:supervisorid, '')), TRIM(COALESCE(:reason, ''))
WHERE UPPER(TRIM(COALESCE(:patienttype, 'I'))) = 'O';
