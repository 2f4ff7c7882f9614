-- The HMO price of a department's item for a rate class; no row when there is none.
-- params: revenueid, itemid, rateclass
SELECT HMORate
FROM BUILD_FILE..tbCoHMORate
WHERE RevenueID = :revenueid AND ItemID = :itemid AND RateClass = :rateclass;
