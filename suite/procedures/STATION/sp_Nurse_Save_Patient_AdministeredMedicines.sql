-- Records one administration of a medicine request: quantity, when it was
-- given, who gave it and who entered it.
-- params: idnum, itemid, quantity, requestnum, administereddate, administeredby, enteredby
INSERT INTO STATION..tbNurseAdministeredMeds
    (IDNum, ItemID, RequestNum, Quantity, AdministeredDate, EnteredDate, AdministeredBy, EnteredBy)
VALUES (TRIM(:idnum), TRIM(:itemid), TRIM(:requestnum), CAST(:quantity AS REAL), todate(:administereddate), GETDATE(),
        :administeredby, :enteredby);
