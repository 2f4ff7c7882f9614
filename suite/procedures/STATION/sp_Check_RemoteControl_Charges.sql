-- The unpaid remote-control charges of an admission or visit: one row with
-- their total Amount (0 when none is left to pay).
-- params: idnum
SELECT COALESCE(SUM(Amount), 0) AS Amount
FROM BILLING..tbBillRemoteControl
WHERE IDNum = :idnum AND COALESCE(Paid, 0) = 0;
