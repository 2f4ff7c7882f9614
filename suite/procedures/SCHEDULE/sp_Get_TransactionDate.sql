-- The schedule database's clock.
-- params:
SELECT GETDATE() AS Tdate;
