-- Records the oxygen used on a charge or assessment line: the tank's initial
-- and last pressure readings with the number, quantity and amount, so that
-- the pressure picker proposes this tank's last reading next time. The tank
-- number is kept as text.
-- params: idnum, refnum, itemid, initialr, lastr, quantity, amount, tanknum, userid, stationid
INSERT INTO INVENTORY..tbCSROxygen
    (ItemID, TankNum, TransDate, InitialR, LastR, IDNum, RefNum, Quantity, Amount, UserID, StationID)
VALUES (TRIM(:itemid), TRIM(CAST(:tanknum AS TEXT)), GETDATE(), :initialr, :lastr, TRIM(:idnum), TRIM(:refnum),
        CAST(:quantity AS REAL), CAST(:amount AS REAL), :userid, :stationid);
