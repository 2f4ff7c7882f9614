-- The returned items of one credit memo (or adjustment slip) of an admission
-- or visit, one row per stock-card line under that number, for its print: the
-- quantity as stored (a return is stored negated), the amount credited as a
-- positive amount, the charge slip of the issue returned, the name of whoever
-- dispensed the item under that charge slip (the first issue line's user) and
-- the name of the user who encoded the return. A user missing from the user
-- list shows as its code.
-- params: idnum, creditmemo
SELECT S.UserID,
       COALESCE((SELECT TRIM(U.Lastname || ', ' || COALESCE(U.FirstName, '')
                     || CASE WHEN COALESCE(U.MiddleName, '') = '' THEN '' ELSE ' ' || SUBSTR(U.MiddleName, 1, 1) || '.' END)
                 FROM STATION..tbNurseUsers U WHERE U.EmployeeID = I.UserID),
                I.UserID, '') AS DispenserName,
       COALESCE((SELECT TRIM(U.Lastname || ', ' || COALESCE(U.FirstName, '')
                     || CASE WHEN COALESCE(U.MiddleName, '') = '' THEN '' ELSE ' ' || SUBSTR(U.MiddleName, 1, 1) || '.' END)
                 FROM STATION..tbNurseUsers U WHERE U.EmployeeID = S.UserID),
                S.UserID, '') AS Encoder,
       S.ItemId AS ItemID, S.IDNum, S.Quantity, ABS(S.Amount) AS Amount, S.RefNum AS REFNUM
FROM INVENTORY..tbInvStockcard S
LEFT JOIN INVENTORY..tbInvStockcard I ON I.SequenceNumber = (
    SELECT MIN(F.SequenceNumber) FROM INVENTORY..tbInvStockcard F
    WHERE F.IDNum = S.IDNum AND F.RefNum = S.RefNum AND F.ItemId = S.ItemId AND F.Quantity > 0
      AND COALESCE(F.CreditMemoNum, '') = '')
WHERE S.IDNum = TRIM(:idnum) AND S.CreditMemoNum = TRIM(:creditmemo)
ORDER BY S.SequenceNumber;
