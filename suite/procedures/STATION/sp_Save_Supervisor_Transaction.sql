-- Keeps the audit record of a unit price that a supervisor allowed to be
-- raised: the line, the approving supervisor, the number, the looked-up and
-- the charged price, and the user, at the server's time.
-- params: idnum, revenueid, itemid, supervisorid, chargeslip, remarks, masterprice, pricecharged, userid
INSERT INTO STATION..tbNurseSupervisorTrans
    (IDNum, RevenueID, ItemID, SupervisorID, ChargeSlip, Remarks, MasterPrice, PriceCharged, UserID, TransDate)
VALUES (TRIM(:idnum), TRIM(:revenueid), TRIM(:itemid), TRIM(:supervisorid), TRIM(:chargeslip), :remarks,
        CAST(:masterprice AS REAL), CAST(:pricecharged AS REAL), :userid, GETDATE());
