-- The departments the Recovery Room charges and assesses (the revenue codes
-- flagged for Recovery Room charging), in their list order.
-- params:
SELECT RevenueID AS RevenueID, Revenue AS ItemName
FROM BUILD_FILE..tbCoRevenueCode
WHERE IsRRCharging = 1
ORDER BY SortOrder, RevenueID;
