-- The laboratory requests of an admission or visit sent from a station,
-- revoked ones left out, newest first. Each request belongs to a print group:
-- the smallest request number among the laboratory requests of the same
-- admission, request time and requesting user (one send). Mode "1" keeps the
-- requests of the print group given, mode "0" lists them all.
-- RequestedBy is the requesting user's name, ProcessBy the user who processed
-- the request (the requesting user while it is pending); Section and Specimen
-- are names, SectionID and SpecimenID codes.
-- params: idnum, stationid, printgroup, mode
SELECT Code, Description, Requestdate, RequestedBy, Section, Type, Specimen, REQUESTNUM, PrintGroup,
       Chargeslip, Remarks, SectionID, SpecimenID, ProcessBy, TRANSPLANT, DIALYSIS
FROM (
    SELECT c.ItemID AS Code, c.Description, c.RequestDate AS Requestdate,
           COALESCE(TRIM(u.Lastname || ', ' || u.FirstName), c.RequestBy) AS RequestedBy,
           COALESCE(sec.Section, c.SectionID) AS Section, c.Stat AS Type,
           COALESCE(sp.Specimen, c.SpecimenID) AS Specimen, c.RequestNum AS REQUESTNUM,
           (SELECT g.RequestNum FROM STATION..tbNurseCommunicationFile g
            WHERE g.IDNum = c.IDNum AND g.RevenueID = 'LB' AND g.RequestDate = c.RequestDate
              AND g.RequestBy = c.RequestBy
            ORDER BY CAST(g.RequestNum AS INTEGER) LIMIT 1) AS PrintGroup,
           c.ChargeSlip AS Chargeslip, c.Remarks, c.SectionID, c.SpecimenID,
           COALESCE(NULLIF(c.ProcessBy, ''), c.RequestBy) AS ProcessBy,
           c.TransplantID AS TRANSPLANT, c.DialysisID AS DIALYSIS,
           CAST(c.RequestNum AS INTEGER) AS SortNum
    FROM STATION..tbNurseCommunicationFile c
    LEFT JOIN STATION..tbNurseUsers u ON u.EmployeeID = c.RequestBy
    LEFT JOIN BUILD_FILE..tbCoLabSection sec ON sec.SectionID = c.SectionID
    LEFT JOIN BUILD_FILE..tbCoSpecimen sp ON sp.SpecimenID = c.SpecimenID
    WHERE c.IDNum = :idnum AND c.StationID = :stationid AND c.RevenueID = 'LB'
      AND COALESCE(c.RecordStatus, '') <> 'R'
) AS Requests
WHERE COALESCE(:mode, '0') <> '1' OR PrintGroup = :printgroup
ORDER BY Requestdate DESC, SortNum;
