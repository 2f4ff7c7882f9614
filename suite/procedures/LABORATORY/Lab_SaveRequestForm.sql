-- Adds one line to a user's laboratory request form. The priority arrives as
-- the request's STAT flag ("Y"/"N") after a send, as "STAT"/"ROUTINE" from
-- the posted-exams window and as the raw type from the reprint window; it is
-- stored as "STAT" ("Y" or "STAT") or "ROUTINE" (anything else). The date is
-- the request or charge time as the program writes it.
-- params: formtype, examid, specimenid, userid, sectionid, requestedby, priority, accountnum, requestnum, doctorcode, requestdate, encodedby
INSERT INTO LABORATORY..tbLabRequestForm (FormType, ExamID, SpecimenID, UserID, SectionID, RequestedBy, Priority, AccountNum, RequestNum, DoctorCode, RequestDate, EncodedBy)
VALUES (:formtype, :examid, :specimenid, :userid, :sectionid, :requestedby,
        CASE WHEN UPPER(TRIM(COALESCE(:priority, ''))) IN ('Y', 'STAT') THEN 'STAT' ELSE 'ROUTINE' END,
        :accountnum, :requestnum, :doctorcode, todate(:requestdate), :encodedby);
