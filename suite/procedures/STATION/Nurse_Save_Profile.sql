-- Keeps the nursing profile of one admission or visit of a patient: the
-- brief history, nine examination texts, four past-history, three personal
-- and social and four family-history codes ("" for a free slot), the time of
-- the save ("mm/dd/yyyy hh:mm:ss AM/PM"), the user, the other family history
-- and the other examination text.
-- params: hospnum, idnum, briefhistory, skin, headneck, thorax, abdomen, extremeties, lympnodes, genitalia, rectal, neurological, ph1, ph2, ph3, ph4, psh1, psh2, psh3, fh1, fh2, fh3, fh4, transdate, userid, others, peothers
DELETE FROM STATION..tbNurseProfile WHERE Hospnum = TRIM(:hospnum) AND IDNum = TRIM(:idnum);
INSERT INTO STATION..tbNurseProfile
    (Hospnum, IDNum, PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3, FH1, FH2, FH3, FH4, BriefHistory, PEskin, PEheadneck,
     PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal, PEneurological, PEOthers, Others,
     UserID, Transdate)
VALUES (TRIM(:hospnum), TRIM(:idnum), :ph1, :ph2, :ph3, :ph4, :psh1, :psh2, :psh3, :fh1, :fh2, :fh3, :fh4,
        :briefhistory, :skin, :headneck, :thorax, :abdomen, :extremeties, :lympnodes, :genitalia, :rectal,
        :neurological, :peothers, :others, :userid, todate(:transdate));
